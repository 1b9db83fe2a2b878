# Printing a full three-column list to PDF.
if(benchmark_FOUND)
  add_executable(bench_impresion ${CMAKE_CURRENT_LIST_DIR}/bench_impresion.cpp)
  target_link_libraries(bench_impresion PRIVATE rumbora_shell Qt6::PrintSupport benchmark::benchmark)
endif()
