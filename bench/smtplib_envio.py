"""Sends message files with Python's smtplib over one connection (STARTTLS, login),
as a mail program would, and prints the seconds from the connection to QUIT.

    smtplib_envio.py HOST PORT CA_FILE USER PASSWORD MESSAGE_FILE...

Each message goes from USER to USER; the files are read before the clock starts.
"""

import smtplib
import ssl
import sys
import time

host, port, ca_file, user, password, *files = sys.argv[1:]
messages = []
for name in files:
    with open(name, "rb") as f:
        messages.append(f.read())
context = ssl.create_default_context(cafile=ca_file)

start = time.perf_counter()
with smtplib.SMTP(host, int(port), local_hostname="[127.0.0.1]") as session:
    session.starttls(context=context)
    session.login(user, password)
    for message in messages:
        session.sendmail(user, [user], message)
print(time.perf_counter() - start, flush=True)
