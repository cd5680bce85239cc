export {
  hostUnavailable,
  invoke,
  setHostBridge,
  startDragging,
  webkitBridge,
  type HostBridge,
  type HostCommands,
  type Settings,
  type ShortcutStatus,
} from "./bridge";
