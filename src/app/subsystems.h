// Every subsystem of the program, once, in the order its commands are
// registered. Adding a subsystem is its folder plus one line here: the folder
// src/<folder>/ holds commands.cpp, defining Register<Name>Commands (pane
// commands and CLI verbs), and ui/windows.cpp, defining Register<Name>Windows
// (the windows its commands open).
#pragma once

#define HENGMU_FOR_EACH_SUBSYSTEM(X) \
  X(Shell)      /* src/shell      */ \
  X(Calendar)   /* src/calendar   */ \
  X(Bazi)       /* src/bazi       */ \
  X(Names)      /* src/names      */ \
  X(Numbers)    /* src/numbers    */ \
  X(Divination) /* src/divination */ \
  X(Zeri)       /* src/zeri       */ \
  X(Paipan)     /* src/paipan     */ \
  X(Ziwei)      /* src/ziwei      */
