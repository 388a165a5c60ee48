#pragma once

#include <QString>

// Why a request from outside was not carried out: a D-Bus error name of the
// org.tarnwick.Tarnwick.Error family and a sentence for whoever asked. Both
// empty when the request was carried out.
struct ControlRefusal {
    QString error;
    QString message;

    bool refused() const { return !error.isEmpty(); }

    static ControlRefusal none() { return {}; }
    static ControlRefusal unknownScript(const QString& message);
    static ControlRefusal dialogOpen();
    static ControlRefusal busy(const QString& what);
    static ControlRefusal notRunning(const QString& what);
    // The page would not start with what its form holds; message is the
    // page's own reason.
    static ControlRefusal refused(const QString& what, const QString& reason);
};
