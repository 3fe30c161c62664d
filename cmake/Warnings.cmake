# Warnings on for every target of the project; errors only where asked for (the developer and CI
# presets), so that a newer compiler's new warning never stops a user's build.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wold-style-cast
                      -Wnon-virtual-dtor)
  if(LICHTKURVEN_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
  endif()
  # Results are specified operation by operation; never fuse a multiply and an add.
  add_compile_options(-ffp-contract=off)
endif()
