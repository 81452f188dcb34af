// How libraries of the host find one another: the loader, the interface registry and the table
// of named functions.
#pragma once

#include <any>
#include <string_view>
#include <typeinfo>

// Loads a library, calls its entry point and gives what that returns; null when it cannot.
void* LDR_load_module(std::string_view file, std::string_view entry_point, int mode);

namespace KXS::System {

class LibraryCallbackRegistrant {
 public:
  // Offers `implementation`, which must live as long as the host, as `Interface` of `library`.
  template <class Interface>
  LibraryCallbackRegistrant(std::string_view library, Interface* implementation) {
    Register(library, typeid(Interface).name(), implementation);
  }

  // Null when `library` offers no such interface.
  template <class Interface>
  static Interface* GetInterface(std::string_view library) {
    return static_cast<Interface*>(GetInterfaceInternal(library, typeid(Interface).name()));
  }

 private:
  static void Register(std::string_view library, std::string_view type, void* implementation);
  static void* GetInterfaceInternal(std::string_view library, std::string_view type);
};

}  // namespace KXS::System

// `function` holds a function pointer, whose type its callers know from the name.
void FTABLE_register_function(std::string_view name, std::any function);
