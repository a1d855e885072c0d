# Optional parts of the build say what they leave out, once at the end of
# the configure step, so that a missing package is never a silent gap.
set_property(GLOBAL PROPERTY QAVLIN_SKIPPED "")

# qavlin_skip(PART REASON): records that PART is not built, and why.
function(qavlin_skip part reason)
  set_property(GLOBAL APPEND PROPERTY QAVLIN_SKIPPED "${part}: ${reason}")
endfunction()

# qavlin_report_parts(): prints every skipped part.
function(qavlin_report_parts)
  get_property(skipped GLOBAL PROPERTY QAVLIN_SKIPPED)
  foreach(line IN LISTS skipped)
    message(STATUS "Skipped ${line}")
  endforeach()
endfunction()
