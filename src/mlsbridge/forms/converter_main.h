#pragma once
// The converter's entry: frmMain over the fixed drives of the system, until 閉じる.
namespace mlsbridge {

// mlsbridge takes no arguments; argv gives the program name.
int ConverterMain(char** argv);

}  // namespace mlsbridge
