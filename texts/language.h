#pragma once

namespace lk {

// The languages the program speaks: German, its own, and English.
enum class Language { German, English };

}  // namespace lk
