#pragma once
// A client class without behaviour, kept for the code that names it.
namespace shell {

class BRClientApi {};

}  // namespace shell
