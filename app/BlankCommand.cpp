#include "MainWindow.h"

namespace Quorel
{

// The blank-form generator's dialog and its report run here.
void CMainWindow::GenerateBlank()
{
}

} // namespace Quorel
