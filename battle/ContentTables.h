#pragma once
// The content tables the battle and the home layer read, as one set.

// Drops every cached table, so the next access reads the current files again
// (tests, benchmarks and developer tools that swap the resources).
void ClearAllTableCaches();
