#pragma once
// The small label that tells the umpire and the desk how the connection to the tournament's
// broker stands: the same words and colours in both programs.

#include "network/mqtt_client.h"

class QLabel;

// Shows the connection's state on `label`, in red when it is a fault; `refused`: connected, but
// the broker refused a subscription or a message. The tooltip is left to the caller.
void ShowConnectionStatus(QLabel& label, network::MqttClient::Status status, bool refused);
