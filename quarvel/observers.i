%{
using QuantLib::Observable;
%}

%holder(Observable)
class Observable {};

%rename(Observer) PyObserver;
%rename(_registerWith) PyObserver::subscribe;
%rename(_unregisterWith) PyObserver::unsubscribe;
class PyObserver {
  public:
    PyObserver(PyObject* callback);
    void subscribe(const boost::shared_ptr<Observable>&);
    void unsubscribe(const boost::shared_ptr<Observable>&);
};
