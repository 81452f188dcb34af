# Checks that the library's dynamic symbols are its external interface: every symbol falls under a
# name of the export map, and every function of the map has a symbol, so that a function declared
# for export and never defined, or one the linker hid, shows as surely as one that leaked.
#
#   cmake -DLIBRARY=FILE -DMAP=FILE -DNM=nm -P exports_check.cmake
cmake_minimum_required(VERSION 3.25)

# The map's names: a C++ name ends in a wildcard, since it is matched with its parameters.
file(STRINGS "${MAP}" lines REGEX "^ +[^ ].*;$")
set(prefixes "")
set(exact "")
foreach(line IN LISTS lines)
  string(STRIP "${line}" entry)
  string(REGEX REPLACE ";$" "" entry "${entry}")
  if(entry MATCHES "^(global:|local:|\\*|extern|})")
    continue()
  elseif(entry MATCHES "^\"(.*)\"$")
    list(APPEND exact "${CMAKE_MATCH_1}")
  elseif(entry MATCHES "^(.*)\\*$")
    list(APPEND prefixes "${CMAKE_MATCH_1}")
  else()
    list(APPEND exact "${entry}")
  endif()
endforeach()

execute_process(COMMAND "${NM}" -DC --defined-only "${LIBRARY}" OUTPUT_VARIABLE listing
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${NM} cannot read ${LIBRARY}")
endif()
string(REPLACE "\n" ";" symbols "${listing}")

set(used "")
set(leaked "")
foreach(symbol IN LISTS symbols)
  if(NOT symbol MATCHES "^[0-9a-f]+ [A-Za-z] (.+)$")
    continue()
  endif()
  set(name "${CMAKE_MATCH_1}")
  # A class's virtual table and type information belong to the class, as its members do.
  set(member "${name}")
  if(name MATCHES "^(vtable|typeinfo|typeinfo name|VTT|construction vtable) for (.+)$")
    set(member "${CMAKE_MATCH_2}::")
  endif()
  set(owner "")
  if(name IN_LIST exact)
    set(owner "${name}")
  else()
    foreach(prefix IN LISTS prefixes)
      # A function's name is followed by its parameters; a class's members follow its "::".
      set(start "${prefix}")
      if(NOT prefix MATCHES "::$")
        string(APPEND start "(")
      endif()
      string(FIND "${member}" "${start}" at)
      if(at EQUAL 0)
        set(owner "${prefix}")
        break()
      endif()
    endforeach()
  endif()
  if(owner STREQUAL "")
    list(APPEND leaked "${name}")
  else()
    list(APPEND used "${owner}")
  endif()
endforeach()

set(missing "")
foreach(name IN LISTS exact prefixes)
  # A class whose members are all inline or inherited has nothing of its own to export.
  if(NOT name IN_LIST used AND NOT name MATCHES "(^(vtable|typeinfo|typeinfo name) for |::$)")
    list(APPEND missing "${name}")
  endif()
endforeach()

if(leaked OR missing)
  list(JOIN leaked "\n  " leaked_lines)
  list(JOIN missing "\n  " missing_lines)
  message(FATAL_ERROR "Exported though no header marks it:\n  ${leaked_lines}\n"
                      "Marked for export, but not among the library's symbols:\n  ${missing_lines}")
endif()
list(LENGTH used count)
message(STATUS "${count} symbols, each marked for export.")
