#pragma once

class QApplication;

namespace lk {

// The line the program prints when it cannot reach a display, as written in German.
extern const char* const NoDisplayMessage;

// Prints NoDisplayMessage to the standard error in the user's language (no application object
// is needed).
void PrintNoDisplayMessage();

// False when no platform is chosen and neither an X11 nor a Wayland display is named, so the
// toolkit would find nothing to show the window on.
bool DisplayConfigured();

// Turns the toolkit's fatal "no display" failure during start-up into NoDisplayMessage and a
// plain exit with status 1, instead of an abort with a core dump.
void InstallStartupMessageHandler();

// The program-wide settings: the language, the title, widget style and the window's keyboard
// rules.
void SetUpApplication(QApplication& app);

}  // namespace lk
