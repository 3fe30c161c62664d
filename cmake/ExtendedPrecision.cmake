# The plot's pixels depend on intermediate results carried with a 64-bit significand
# (the 80-bit x87 format of long double). A long double with fewer significand bits
# would silently move pixels at halfway cases, so the build refuses such a platform. IEEE
# binary128 (113 bits) draws the same pixels; IBM's double-double (106 bits, the default of
# ppc64el) rounds in its own way and is refused as well.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles([=[
#include <limits>
static_assert(std::numeric_limits<long double>::digits == 64 ||
              std::numeric_limits<long double>::digits == 113);
int main() { return 0; }
]=] LICHTKURVEN_LONG_DOUBLE_IS_EXTENDED)
if(NOT LICHTKURVEN_LONG_DOUBLE_IS_EXTENDED)
  message(FATAL_ERROR
    "Lichtkurven needs a long double in the 80-bit x87 format (64 significand bits, GCC on "
    "x86) or in IEEE binary128 (113 bits). "
    "This compiler's long double is neither, so the plot would not be drawn exactly.")
endif()
