#include <QIcon>
#include <QLocale>

#include "app/Application.h"
#include "app/MainForm.h"
#include "ui/QtDialogs.h"
#include "ui/Translate.h"
#include "ui/help/Resources.h"

int main(int argc, char** argv) {
    kinshade::Application app(argc, argv);
    kinshade::RegisterResources();
    kinshade::InstallTranslations(app, QLocale::system());
    app.setWindowIcon(QIcon(QStringLiteral(":/kinshade.png")));
    kinshade::QtDialogs dialogs;
    app.SetErrorReport(&dialogs);
    kinshade::TMainForm window(dialogs, QCoreApplication::applicationFilePath().toStdString());
    dialogs.SetOwner(&window);
    window.show();
    // "Open with" and the menu entry pass the file to prune (Qt's own options are taken out).
    if (const QStringList arguments = app.arguments(); arguments.size() > 1) {
        window.ChooseGivenFile(arguments.at(1));
    }
    return app.exec();
}
