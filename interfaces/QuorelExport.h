#pragma once

#include <QtGlobal>

// Types that cross a library boundary keep default visibility so that their
// type information is shared by the main program and every plug-in.
#define QUOREL_INTERFACE Q_DECL_EXPORT

#if defined(QUOREL_COMMON_LIBRARY)
#  define QUOREL_COMMON_EXPORT Q_DECL_EXPORT
#else
#  define QUOREL_COMMON_EXPORT Q_DECL_IMPORT
#endif

#if defined(QUOREL_DATABASE_LIBRARY)
#  define QUOREL_DATABASE_EXPORT Q_DECL_EXPORT
#else
#  define QUOREL_DATABASE_EXPORT Q_DECL_IMPORT
#endif

// Plug-in factories: unmangled C functions, always exported.
#define QUOREL_FACTORY extern "C" Q_DECL_EXPORT
