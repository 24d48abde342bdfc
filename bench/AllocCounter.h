#pragma once
// Counts every heap allocation of the process, so benchmarks can show a steady state with none.
namespace bench {
long allocationCount();
}
