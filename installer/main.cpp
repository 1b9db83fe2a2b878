// rumborasetup: installs the program carried in its own file.
#include "setup_main.h"

#include <QApplication>
#include <QFont>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    TraducirQt();
    TfmMain fmMain;
    fmMain.show();
    return app.exec();
}
