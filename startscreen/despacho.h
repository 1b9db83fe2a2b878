#pragma once
// The hand-over from a door to the section window behind it: the store's
// hand-off flags, then the window's own entry, shown, and the start screen
// hidden.

// Dispatches a section (1..9, 11). False for a section that has no door.
bool Despachar(int seccion);

// The certificates sign of the door screen.
void AbrirCertificados();
