#pragma once

#include <memory>

class PortGateway;

// The port gateway of the program: the communication gateway CommInterface.
std::unique_ptr<PortGateway> MakeCommGateway();
