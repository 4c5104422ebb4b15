// The program's entry.
#include "shell/startup.h"
#include "shell/windows.h"

int main(int argc, char** argv)
{
    return qy::RunProgram(argc, argv, qy::RegisterAllWindows);
}
