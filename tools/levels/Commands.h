#pragma once
// The subcommands of decant-levels; each answers its exit code.
#include "tools/levels/CommandContext.h"

namespace levels {

int GenerateCommand(CommandContext& context);
int SolveCommand(CommandContext& context);
int ValidateCommand(CommandContext& context);
int PackCommand(CommandContext& context);
int UnpackCommand(CommandContext& context);
int PlotCommand(CommandContext& context);

}  // namespace levels
