#pragma once
// The room category tool's entry: the dialog over the database the caller named, until OK or Cancel.
namespace roomroster {

// roomroster takes no arguments; argv gives the program name.
int RosterMain(char** argv);

}  // namespace roomroster
