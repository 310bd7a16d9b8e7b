#include "app/handlers.h"
#include "runtime/program.h"

int main(int argc, char** argv) { return rt::RunProgram(argc, argv, app::EntrySequence); }
