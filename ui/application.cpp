#include "ui/application.h"

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QStyle>
#include <QStyleFactory>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

#include "assets/pictures.h"
#include "ui/controls.h"

namespace lk {

const char* const NoDisplayMessage =
    "Lichtkurven: Keine grafische Anzeige gefunden. Bitte auf einem Desktop starten (ohne Anzeige: "
    "QT_QPA_PLATFORM=offscreen).\n";

bool DisplayConfigured() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
         !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
  return true;
#endif
}

namespace {

QtMessageHandler previousHandler = nullptr;
bool displayRefused = false;

void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
  if (type == QtWarningMsg && message.contains(QStringLiteral("could not connect to display"))) {
    displayRefused = true;
    return;
  }
  // After a refused display the toolkit's follow-up messages about the platform plugin say
  // nothing new; a plugin that is really missing keeps its own messages.
  if (displayRefused && message.contains(QStringLiteral("platform plugin"))) {
    if (type == QtFatalMsg) {
      std::fputs(NoDisplayMessage, stderr);
      std::fflush(stderr);
      std::_Exit(1);
    }
    return;
  }
  if (previousHandler != nullptr) {
    previousHandler(type, context, message);
  }
}

}  // namespace

void InstallStartupMessageHandler() {
  previousHandler = qInstallMessageHandler(StartupMessageHandler);
}

void SetUpApplication(QApplication& app) {
  QApplication::setApplicationName(QStringLiteral("Lichtkurven"));
  QApplication::setWindowIcon(ApplicationIcon());
  // One look on every desktop, the one the layout was measured with.
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) {
    QApplication::setStyle(style);
  }
  QApplication::setQuitOnLastWindowClosed(true);
  app.installEventFilter(new WindowKeyFilter(&app));
}

}  // namespace lk
