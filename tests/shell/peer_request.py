# A second program of the user's: sends one request line to the editor's single-instance socket.
import socket
import sys

path, line = sys.argv[1], sys.argv[2].encode('utf-8')
with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as s:
    s.connect(path)
    s.sendall(line + b'\n')
