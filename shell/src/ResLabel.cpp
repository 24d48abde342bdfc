#include "shell/ResLabel.h"

namespace shell {

ResLabel::LabelUpdate ResLabel::labelUpdate;

}  // namespace shell
