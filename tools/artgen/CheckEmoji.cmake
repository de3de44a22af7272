# Colour emoji are not part of the house style (STYLE.md, "Icons"): pictures are drawn with
# vector shapes. This check counts the calls of Canvas::Emoji in every generator source below
# ROOT and fails when a file calls it more often than the list allows. The list is empty now
# that every emoji has been redrawn; a picture that really needs one drawn over into the house
# style gets a line "file=count" here, with its reason.
#
#   cmake -DROOT=<tools/artgen> -P CheckEmoji.cmake
set(_allowed)  # every emoji has been redrawn in vector: none may come back

file(GLOB_RECURSE _sources RELATIVE "${ROOT}" "${ROOT}/*.cpp" "${ROOT}/*.h")
set(_faults "")
foreach(_file IN LISTS _sources)
  if(_file STREQUAL "Canvas.cpp")
    continue()  # where the function lives
  endif()
  file(READ "${ROOT}/${_file}" _text)
  string(REGEX MATCHALL "[.>]Emoji\\(" _calls "${_text}")
  list(LENGTH _calls _count)
  set(_max 0)
  foreach(_entry IN LISTS _allowed)
    if(_entry MATCHES "^(.+)=([0-9]+)$" AND CMAKE_MATCH_1 STREQUAL _file)
      set(_max ${CMAKE_MATCH_2})
    endif()
  endforeach()
  if(_count GREATER _max)
    string(APPEND _faults "\n  ${_file}: ${_count} emoji call(s), at most ${_max} allowed")
  endif()
endforeach()
if(_faults)
  message(FATAL_ERROR "colour emoji drawn outside the allowed places (draw a vector icon, see "
                      "VectorIcons.h):${_faults}")
endif()
