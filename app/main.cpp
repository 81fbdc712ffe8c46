#include <QApplication>

#include "window/game_font.h"
#include "window/main_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmoth"));
    QApplication::setApplicationVersion(QStringLiteral(VELMOTH_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.velmoth"));
    QApplication::setFont(velmoth::game_font());

    velmoth::MainWindow window;
    window.show();
    return QApplication::exec();
}
