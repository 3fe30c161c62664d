#include "ui/application.h"

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

#include "assets/pictures.h"
#include "assets/translations.h"
#include "ui/controls.h"
#include "ui/window_style.h"

namespace lk {

const char* const NoDisplayMessage = QT_TRANSLATE_NOOP(
    "lk",
    "Lichtkurven: Keine grafische Anzeige gefunden. Bitte auf einem Desktop starten (ohne Anzeige: "
    "QT_QPA_PLATFORM=offscreen).\n");

void PrintNoDisplayMessage() {
  QTranslator translator;
  LoadProgramTranslation(translator);
  QString text = translator.translate("lk", NoDisplayMessage);
  if (text.isEmpty()) {
    text = QString::fromUtf8(NoDisplayMessage);
  }
  std::fputs(text.toLocal8Bit().constData(), stderr);
}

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
      PrintNoDisplayMessage();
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
  // The program's texts in the user's language, German unless the user reads English; the
  // toolkit's own texts (the context menus of the scroll bars and of the z box) follow.
  InstallTranslations(app);
  QApplication::setWindowIcon(ApplicationIcon());
  // One look on every desktop, the one the layout was measured with.
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) {
    QApplication::setStyle(new WindowStyle(style));
  }
  QApplication::setQuitOnLastWindowClosed(true);
  app.installEventFilter(new WindowKeyFilter(&app));
}

}  // namespace lk
