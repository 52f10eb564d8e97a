#pragma once

// Every child control of a Window: buttons, check boxes and text fields. A
// control's rectangle is relative to its listener window's top-left corner; it
// is drawn and hit-tested only while active, and it is active exactly while its
// window is.
class Control {
 public:
  explicit Control(int id) : id_(id) {}
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  virtual void Move(int x, int y) = 0;
  virtual int GetWidth() = 0;
  virtual int GetHeight() = 0;
  // On: the control starts receiving input from the InputDispatcher; off: it stops.
  virtual void SetActive(bool on) = 0;
  virtual void Draw() = 0;

  // The small integer a click reports to the listener (ControlClicked).
  int GetId() const { return id_; }

 protected:
  int id_;
};
