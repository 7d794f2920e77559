#pragma once

#include "platform/ConnectedState.h"

#include <QProcessEnvironment>
#include <QString>

// The internet probe: a TCP connection to Host (dotted-decimal IPv4) on Port,
// given up after TimeOut milliseconds. When ErrorText is given it is emptied
// and, when a step fails, receives the step's name + " - Error no." + the
// socket error code (at most 255 characters); an empty text means connected.
// Blocks the calling thread for up to TimeOut; never raises.
void IsConnectedToNet(const QString& Host, quint16 Port, int TimeOut, QString* ErrorText);

// True when the workstation has no usable internet connection: the system
// reports no connection and the probe of the deployment's TM_PROBE_ADDRESS
// on TM_PROBE_PORT fails within 5000 ms. An unset probe address fails the
// probe. Never raises.
bool SemConexaoInternet(const ConnectedStateSources& sources = {},
                        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
