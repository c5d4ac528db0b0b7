// The graphics driver keeps memory in its globals, and is unloaded with the window. The leak
// checker would then find that memory lost, so under it no library is ever unloaded.
extern "C" int dlclose(void*) { return 0; }
