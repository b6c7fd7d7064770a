#pragma once

class QLineEdit;

namespace QuorelModuleSkeleton
{

// Makes a number field at least as wide as the widest value its bound range
// (SetFieldRange) lets it show, with the decimals the field shows, and as
// wide as its text now. Bounds beyond a million stand for "no bound" and are
// not measured. A field without a range keeps its width.
void FitFieldToRange(QLineEdit* edit, int decimals = 2);

} // namespace QuorelModuleSkeleton
