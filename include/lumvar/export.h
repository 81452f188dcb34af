// Marks what the library exports. Every other symbol is hidden.
#pragma once

#if !defined(_WIN32)
#define LUMVAR_API __attribute__((visibility("default")))
#elif defined(LUMVAR_BUILDING)
#define LUMVAR_API __declspec(dllexport)
#else
#define LUMVAR_API __declspec(dllimport)
#endif
