#pragma once

struct AppState;

// The hot tables computed the plain way, drawing by drawing and pair by pair, exactly as the
// tables are defined. They are the reference the fast tables are checked against, and the
// baseline their benchmarks are measured beside. Each fills the same shared-state table (same
// columns, same order) as its fast counterpart and clears the same stale flag; none of them
// drops a qualifying entry.

void LiteralCountHotNumbers(AppState &s);
void LiteralComputeHotPairs(AppState &s);
void LiteralComputePairedOnce(AppState &s);
void LiteralComputeRepeaters(AppState &s);
void LiteralComputeNoHitters(AppState &s);
