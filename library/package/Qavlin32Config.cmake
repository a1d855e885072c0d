# find_package(Qavlin32) gives the imported target Qavlin32::Qavlin32: the
# shared library and the folder of qavlin32.h.
include(${CMAKE_CURRENT_LIST_DIR}/Qavlin32Targets.cmake)
