# The plot's pixels depend on intermediate results carried with a 64-bit significand
# (the 80-bit x87 format of long double). A long double with fewer significand bits
# would silently move pixels at halfway cases, so the build refuses such a platform.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles([=[
#include <limits>
static_assert(std::numeric_limits<long double>::digits >= 64);
int main() { return 0; }
]=] LICHTKURVEN_LONG_DOUBLE_IS_EXTENDED)
if(NOT LICHTKURVEN_LONG_DOUBLE_IS_EXTENDED)
  message(FATAL_ERROR
    "Lichtkurven needs a long double with at least 64 significand bits "
    "(the 80-bit x87 format of GCC on x86-64, or IEEE binary128). "
    "This compiler's long double is shorter, so the plot would not be drawn exactly.")
endif()
