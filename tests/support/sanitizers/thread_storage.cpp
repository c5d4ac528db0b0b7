// As a thread first touches the thread-local storage of a library loaded at run time, the address
// sanitizer notes where that block begins, guessing it from the address: a block that begins 16
// bytes into a page it takes for one with a header before it, and reads its start and size from
// the 16 bytes there. A block from the sanitizer's own allocator can begin so, and those bytes are
// then its allocator's record, not a header: the leak checker, looking through that range as the
// process ends, crashes after every test has passed. So it is not told of such blocks. It still
// looks through them, as memory reached from the thread's table of its blocks.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
