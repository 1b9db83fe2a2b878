#include "core/aplicacion.h"
#include "core/arranque.h"

int main(int argc, char **argv)
{
    AplicacionRumbora app(argc, argv);
    return EjecutarPrograma(PasosCreacion());
}
