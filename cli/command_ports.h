#pragma once

#include "cli/cli_command.h"

#include <QJsonDocument>
#include <QList>

class PortFacts;
struct ListedPort;
class Workspace;

// zr47ctl ports [--json] [--lang CODE]: every port number with a serial device behind it, as
// the port dialog lists them: the device, its stable name, description, USB identity, and
// whether this user can open it (and why not).
class CommandPorts final : public CliCommand
{
public:
    // The facts of this system.
    CommandPorts();
    // The facts of made-up devices (tests).
    explicit CommandPorts(const PortFacts &facts);

    QString name() const override { return QStringLiteral("ports"); }
    QString synopsis() const override { return QStringLiteral("ports [--json] [--lang CODE]"); }
    QString summary() const override
    {
        return QStringLiteral(
            "Lists every port number with a serial device behind it: the device, its stable "
            "name, description and USB identity, and whether this user can open it (and why "
            "not); with --json as [{\"port\": 1, ...}, ...].");
    }
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err) override;

private:
    const PortFacts &m_facts;
};

// The ports as a table for people, the reasons of those that cannot be used below it.
void printPortTable(const Workspace &workspace, const QList<ListedPort> &ports, QTextStream &out);
// The ports as a JSON array for scripts.
QJsonDocument portsJson(const Workspace &workspace, const QList<ListedPort> &ports);
