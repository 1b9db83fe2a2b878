#pragma once
// The system's millisecond tick count and the processor's cycle counter.

#include <cstdint>

uint32_t TicksSistema();
uint64_t CiclosProcesador();
