#pragma once
// A minimal HTTP/1.1 server on 127.0.0.1 with scripted answers per path, for the update
// manager's tests and the settings page's update panel.

#include <QHash>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>
#include <utility>
#include <vector>

namespace fixtures {

class LoopbackServer : public QTcpServer {
 public:
  struct Route {
    int status = 200;
    QByteArray body;
    bool send_length = true;   // false: no Content-Length, the close ends the body
    bool stall = false;        // accept and never answer
    bool drop_midway = false;  // announce the full length, send half, then cut the connection
    bool hold_midway = false;  // send half (after 150 ms, in two pieces 20 ms apart), then the
                               // rest only on releaseHeld()
  };
  QHash<QString, Route> routes;
  int requests = 0;

  // Sends the rest of every held answer. A test holds a download at half so that it can look at
  // the half-way state however slowly the machine runs, rather than race a timer.
  void releaseHeld() {
    for (auto& [socket, rest] : held_) {
      if (!socket) continue;
      socket->write(rest);
      socket->disconnectFromHost();
    }
    held_.clear();
  }

  LoopbackServer() { listen(QHostAddress::LocalHost, 0); }
  QString url(const QString& path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path); }

 protected:
  void incomingConnection(qintptr descriptor) override {
    auto* socket = new QTcpSocket(this);
    socket->setSocketDescriptor(descriptor);
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
      buffer->append(socket->readAll());
      if (!buffer->contains("\r\n\r\n")) return;
      ++requests;
      const QString path = QString::fromLatin1(buffer->split(' ').value(1));
      const Route route = routes.value(path, Route{404, "not found"});
      if (route.stall) return;
      QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + " X\r\nConnection: close\r\n";
      if (route.send_length) head += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n";
      socket->write(head + "\r\n");
      const qsizetype half = route.body.size() / 2;
      if (route.drop_midway) {
        socket->write(route.body.left(half));
        socket->flush();
        QTimer::singleShot(100, socket, [socket] { socket->abort(); });
        return;
      }
      if (route.hold_midway) {
        // Qt reports download progress at most every 100 ms from the request on and drops what
        // comes sooner: the half's second piece, 20 ms after the first, is one Qt does not report,
        // as when a loaded machine reads a burst in pieces.
        const qsizetype piece = half / 5;
        QTimer::singleShot(150, socket, [socket, first = route.body.left(piece)] {
          socket->write(first);
          socket->flush();
        });
        QTimer::singleShot(170, socket, [socket, second = route.body.mid(piece, half - piece)] {
          socket->write(second);
          socket->flush();
        });
        held_.push_back({QPointer<QTcpSocket>(socket), route.body.mid(half)});
        return;
      }
      socket->write(route.body);
      socket->disconnectFromHost();
    });
  }

 private:
  std::vector<std::pair<QPointer<QTcpSocket>, QByteArray>> held_;
};

}  // namespace fixtures
