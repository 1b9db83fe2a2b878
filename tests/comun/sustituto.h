#pragma once
// Puts a test's replacement into one of the program's seams (an Instalar...
// function that returns what it replaced) for the life of the object, and
// the previous one back after, also when a failed check returns early.

#include <utility>

template <typename T>
class [[nodiscard]] Sustituto {
public:
    using Instalador = T (*)(T);

    Sustituto(Instalador instalar, T sustituto) : instalar_(instalar), anterior_(instalar(std::move(sustituto))) {}
    ~Sustituto() { instalar_(std::move(anterior_)); }
    Sustituto(const Sustituto &) = delete;
    Sustituto &operator=(const Sustituto &) = delete;

private:
    Instalador instalar_;
    T anterior_;
};

// Sustituto s(InstalarX, [](...) { ... }): the seam's type from the function.
template <typename T, typename U>
Sustituto(T (*)(T), U) -> Sustituto<T>;
