# Compiler and linker settings shared by every target.

set(TAZUMO_SANITIZE "" CACHE STRING "Sanitizers to build with, as given to -fsanitize")

add_compile_options(-Wall -Wextra -Werror -Wnon-virtual-dtor -Woverloaded-virtual)
# Designated initialisers leave out the fields that keep their defaults.
add_compile_options(-Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 raises these falsely inside std::string and std::optional.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()
# An index out of range stops the program at the fault, and not somewhere later.
add_compile_definitions(_GLIBCXX_ASSERTIONS)
add_link_options(-fuse-ld=mold)

if(TAZUMO_SANITIZE)
  add_compile_options(-fsanitize=${TAZUMO_SANITIZE} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${TAZUMO_SANITIZE})
  if(TAZUMO_SANITIZE MATCHES "thread" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # Asio uses fences, which the thread sanitizer warns that it cannot follow.
    add_compile_options(-Wno-tsan)
  endif()
endif()
