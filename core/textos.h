#pragma once
// The caption table: caption N is line N of the texts file, cut to its own
// maximum length so that longer editions still fit the windows.

#include <QString>

// Maximum length of caption n; 0 for the lines that are not captions.
int LongitudMaximaTexto(int n);

// Textos[N] := the first M(N) characters of LineasTextos[N], for every caption.
void AsignarTextos();

// Caption n as text to show.
QString Texto(int n);
