#pragma once
// The key click and engine sounds of the windows, and the processor clock
// that paces the start screen's animation.

#include <cstdint>
#include <functional>
#include <memory>

class SalidaSonido;

// Longest pause a key click may put on its caller, in milliseconds.
constexpr int DuracionMaximaTecla = 1000;

// Plays "tecla.wav" when activo. Nothing waits on the player: the caller
// makes its tick last the returned time (the click's length, bounded; 0 when
// nothing plays).
int SonarTecla(bool activo);

// Starts "motor.wav" when activo and returns at once.
void SonarMotor(bool activo);

// Does nothing; kept for the windows that call it.
void SonarMotorBucle(bool activo);

// Replaces the sound output (tests); nullptr restores the system's. Gives
// back the one replaced.
SalidaSonido *InstalarSalidaSonido(SalidaSonido *salida);

struct FuenteReloj {
    std::function<uint32_t()> ticks;    // milliseconds
    std::function<uint64_t()> ciclos;   // processor cycles
};

// The processor's clock rate in MHz, measured over one second of ticks.
// Gives up (returning what it measured so far) after maxLecturas reads of the
// tick count, so a clock that stops never hangs the caller.
int MedirMHz(const FuenteReloj &reloj, uint64_t maxLecturas);
int MedirMHz();
