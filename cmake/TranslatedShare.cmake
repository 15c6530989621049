# SPDX-FileCopyrightText: 2026 The Morvath developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# How much of a translation is finished, as the metainfo's <lang percentage> gives it: the
# finished messages of a Qt .ts file out of all its current ones, rounded down so that a
# translation shows 100 only when it is whole. Messages lupdate keeps for texts the game no
# longer has (vanished, obsolete) are not counted.
function(morvath_translated_share ts out)
  file(READ "${ts}" text)
  string(REGEX MATCHALL "<translation( [^>]*)?>" translations "${text}")
  list(FILTER translations EXCLUDE REGEX "type=\"(vanished|obsolete)\"")
  set(unfinished ${translations})
  list(FILTER unfinished INCLUDE REGEX "type=\"unfinished\"")
  list(LENGTH translations all)
  list(LENGTH unfinished left)
  if(all EQUAL 0)
    set(${out} 0 PARENT_SCOPE)
  else()
    math(EXPR share "(${all} - ${left}) * 100 / ${all}")
    set(${out} ${share} PARENT_SCOPE)
  endif()
endfunction()

# Run as a script (cmake -DTS=file.ts -P TranslatedShare.cmake), it prints the share.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  morvath_translated_share("${TS}" share)
  message("${share}")
endif()
