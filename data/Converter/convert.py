#!/usr/bin/python3
"""Keeps one headless LibreOffice warm and converts documents to PDF through UNO.

Started by the program in a process group of its own; LibreOffice is started here and joins that
group. The program writes one request per line on stdin and reads one answer per line on stdout,
both JSON:

    {"in": "/tmp/a.rtf", "out": "/tmp/a.pdf", "pdfA": false}  ->  {"ok": true} or {"error": "..."}

When stdin ends (the program quit or was killed), the whole group is killed at once, LibreOffice
with it, so nothing outlives the program.
"""

import json
import os
import queue
import signal
import subprocess
import sys
import threading
import time


def answer(**fields):
    sys.stdout.write(json.dumps(fields) + "\n")
    sys.stdout.flush()


def end_group():
    # Every process of this group: LibreOffice's launcher, soffice.bin and this helper.
    os.killpg(0, signal.SIGKILL)


def watch_stdin(requests):
    """Reads requests on a thread of its own, so that the end of stdin is seen at once, even
    while LibreOffice starts, converts or hangs."""
    for line in sys.stdin:
        requests.put(line)
    end_group()


def start_office(soffice, profile, pipe):
    return subprocess.Popen(
        [soffice, "--headless", "--invisible", "--norestore", "--nologo", "--nodefault",
         "--nolockcheck", "--nofirststartwizard",
         "-env:UserInstallation=" + uno.systemPathToFileUrl(profile),
         "--accept=pipe,name=%s;urp;StarOffice.ComponentContext" % pipe],
        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
        close_fds=True)


def connect(pipe, office):
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext(
        "com.sun.star.bridge.UnoUrlResolver", local)
    while True:
        try:
            context = resolver.resolve(
                "uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe)
            return context.ServiceManager.createInstanceWithContext(
                "com.sun.star.frame.Desktop", context)
        except NoConnectException:
            if office.poll() is not None:
                raise RuntimeError("LibreOffice ended at its start (exit code %d)"
                                   % office.returncode)
            time.sleep(0.1)


def prop(name, value):
    p = PropertyValue()
    p.Name = name
    p.Value = value
    return p


def answers(desktop):
    """Whether LibreOffice is still there at the other end of the bridge."""
    try:
        desktop.getCurrentComponent()
        return True
    except Exception:
        return False


def convert(desktop, request):
    source = uno.systemPathToFileUrl(os.path.abspath(request["in"]))
    target = uno.systemPathToFileUrl(os.path.abspath(request["out"]))
    document = desktop.loadComponentFromURL(
        source, "_blank", 0, (prop("Hidden", True), prop("ReadOnly", True)))
    if document is None:
        raise RuntimeError("LibreOffice could not read the document")
    try:
        filter_data = []
        if request.get("pdfA"):
            filter_data.append(prop("SelectPdfVersion", 2))  # PDF/A-2b
        properties = (prop("FilterName", "writer_pdf_Export"),
                      prop("FilterData", uno.Any("[]com.sun.star.beans.PropertyValue",
                                                 tuple(filter_data))))
        uno.invoke(document, "storeToURL", (target, properties))
    finally:
        document.close(True)


def main():
    soffice, profile, pipe = sys.argv[1:4]
    requests = queue.Queue()
    threading.Thread(target=watch_stdin, args=(requests,), daemon=True).start()
    office = start_office(soffice, profile, pipe)
    desktop = connect(pipe, office)
    answer(ready=True, pid=office.pid)
    while True:
        request = json.loads(requests.get())
        try:
            convert(desktop, request)
            answer(ok=True)
        except Exception as error:  # every failure is told to the program
            # A LibreOffice that died or hung up is started afresh by the program.
            ended = office.poll() is not None or not answers(desktop)
            answer(error=str(getattr(error, "Message", "") or error), restart=ended)
            if ended:
                end_group()


if __name__ == "__main__":
    try:
        import uno
        from com.sun.star.beans import PropertyValue
        from com.sun.star.connection import NoConnectException
    except ImportError as error:
        answer(error="The Python bridge to LibreOffice (python3-uno) is not installed: %s"
               % error)
        sys.exit(1)
    try:
        main()
    except Exception as error:
        answer(error=str(getattr(error, "Message", "") or error))
        end_group()
