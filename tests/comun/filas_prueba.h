#pragma once
// The texts of a list's rows, as a student reads them.

#include <QListWidget>
#include <QStringList>

inline QStringList Filas(const QListWidget *l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}
