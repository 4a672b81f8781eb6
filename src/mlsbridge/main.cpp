// mlsbridge, the converter of the listing network's exchange files; the launcher starts it.
#include "mlsbridge/forms/converter_main.h"

int main(int, char** argv) {
    return mlsbridge::ConverterMain(argv);
}
