#pragma once
// An application-wide style sheet standing in for the program's skin while a
// test lives, taken away again even when one of its checks fails.

#include <QApplication>
#include <QString>

class PielPrueba {
public:
    PielPrueba() { qApp->setStyleSheet(QStringLiteral("QPushButton { font-weight: bold; }")); }
    ~PielPrueba() { qApp->setStyleSheet(QString()); }
    PielPrueba(const PielPrueba &) = delete;
    PielPrueba &operator=(const PielPrueba &) = delete;
};
